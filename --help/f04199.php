<?php
$x = 'golf echo echo echo foxtrot';
$x .= 'lima hotel echo india kilo golf foxtrot hotel delta alpha';
$x .= 'golf juliet kilo';
$x .= 'lima kilo echo echo echo alpha';
$x .= 'echo kilo lima delta echo beta';
$x .= 'beta alpha beta lima';
$x .= 'india hotel juliet delta foxtrot alpha';
$x .= 'echo echo golf juliet kilo gamma india beta gamma';
$x .= 'juliet hotel golf echo echo echo';
$x .= 'beta gamma foxtrot beta hotel juliet kilo juliet hotel gamma echo';
$x .= 'golf delta foxtrot echo juliet golf juliet beta echo kilo foxtrot lima';
$x .= 'lima foxtrot hotel golf beta alpha foxtrot gamma kilo foxtrot kilo beta';
$x .= 'juliet beta foxtrot lima hotel india india golf golf';
$x .= 'gamma alpha lima golf alpha echo';
$x .= 'echo beta lima juliet juliet kilo echo';
$x .= 'beta beta golf gamma hotel';
$x .= 'lima kilo alpha lima delta';
echo strlen($x);
