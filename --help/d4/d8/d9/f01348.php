<?php
$x = 'hotel foxtrot hotel alpha alpha';
$x .= 'india foxtrot echo hotel gamma kilo';
$x .= 'beta echo echo alpha india alpha beta juliet gamma alpha alpha';
$x .= 'foxtrot lima hotel gamma kilo lima gamma golf';
$x .= 'juliet alpha foxtrot golf';
$x .= 'alpha juliet alpha hotel golf gamma golf hotel delta';
$x .= 'echo lima kilo foxtrot beta echo delta kilo juliet lima hotel';
$x .= 'alpha foxtrot foxtrot india';
$x .= 'foxtrot lima kilo india beta';
$x .= 'beta india india beta beta kilo beta';
$x .= 'india foxtrot echo delta';
$x .= 'beta alpha india echo beta beta india lima golf';
$x .= 'delta kilo india echo';
$x .= 'alpha golf foxtrot foxtrot juliet juliet alpha juliet hotel lima';
$x .= 'foxtrot beta delta';
$x .= 'golf delta foxtrot gamma';
echo strlen($x);
