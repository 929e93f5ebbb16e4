<?php
$x = 'hotel lima gamma kilo golf hotel';
$x .= 'lima juliet golf foxtrot gamma golf';
$x .= 'alpha delta beta foxtrot golf foxtrot';
$x .= 'juliet golf lima alpha beta delta';
$x .= 'hotel delta foxtrot beta lima hotel golf beta foxtrot foxtrot';
$x .= 'juliet delta kilo kilo';
$x .= 'hotel beta foxtrot';
$x .= 'golf hotel lima beta golf lima hotel beta';
$x .= 'kilo foxtrot foxtrot echo lima gamma';
$x .= 'alpha delta hotel hotel foxtrot golf alpha alpha juliet alpha india delta';
$x .= 'foxtrot india india kilo';
$x .= 'kilo gamma alpha golf india beta';
$x .= 'beta alpha golf golf';
$x .= 'hotel echo beta india gamma delta hotel foxtrot india kilo juliet beta';
$x .= 'india juliet lima';
echo strlen($x);
