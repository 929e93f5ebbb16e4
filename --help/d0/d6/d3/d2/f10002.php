<?php
$x = 'india golf kilo gamma echo';
$x .= 'juliet juliet india golf beta india golf echo';
$x .= 'kilo lima lima delta beta hotel foxtrot echo india beta';
$x .= 'alpha foxtrot india foxtrot hotel';
$x .= 'gamma echo alpha juliet hotel delta juliet golf';
$x .= 'delta foxtrot echo echo delta beta india';
$x .= 'lima beta juliet golf hotel beta india';
$x .= 'kilo juliet golf echo delta';
$x .= 'india gamma echo lima beta beta';
$x .= 'alpha india gamma golf juliet hotel kilo juliet';
$x .= 'india foxtrot gamma alpha hotel india golf beta foxtrot juliet';
$x .= 'kilo kilo hotel echo lima india india india';
$x .= 'hotel delta india india hotel india kilo beta';
$x .= 'juliet lima hotel india alpha juliet';
$x .= 'juliet juliet alpha gamma foxtrot foxtrot foxtrot beta';
echo strlen($x);
