<?php
$x = 'gamma foxtrot india';
$x .= 'echo beta gamma foxtrot echo india echo juliet hotel delta beta';
$x .= 'kilo hotel kilo alpha delta echo foxtrot hotel juliet delta';
$x .= 'hotel golf golf alpha alpha golf india';
$x .= 'lima gamma india gamma juliet lima juliet echo echo alpha';
$x .= 'kilo juliet india foxtrot lima delta foxtrot';
$x .= 'hotel foxtrot hotel kilo foxtrot foxtrot';
$x .= 'india lima hotel beta india golf alpha foxtrot foxtrot juliet india';
$x .= 'alpha delta gamma india foxtrot';
echo strlen($x);
