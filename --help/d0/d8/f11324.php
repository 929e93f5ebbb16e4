<?php
$x = 'juliet lima lima kilo gamma hotel';
$x .= 'juliet beta lima beta echo juliet beta alpha gamma golf hotel gamma';
$x .= 'india delta juliet juliet';
$x .= 'alpha juliet juliet kilo golf gamma foxtrot foxtrot foxtrot beta hotel';
$x .= 'beta hotel hotel foxtrot beta juliet alpha alpha';
$x .= 'golf golf golf echo delta gamma';
$x .= 'delta beta hotel hotel lima kilo beta';
$x .= 'delta india alpha echo hotel golf golf india echo gamma echo alpha';
$x .= 'juliet alpha alpha';
$x .= 'foxtrot gamma alpha foxtrot juliet juliet';
$x .= 'alpha hotel delta gamma kilo juliet beta alpha beta alpha';
$x .= 'india gamma kilo gamma lima echo alpha foxtrot hotel echo';
echo strlen($x);
