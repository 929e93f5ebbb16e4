<?php
$x = 'hotel delta india gamma delta echo foxtrot beta beta lima';
$x .= 'india juliet alpha echo india lima beta juliet echo gamma gamma';
$x .= 'gamma delta delta';
$x .= 'delta gamma india echo golf golf beta';
$x .= 'gamma india delta';
$x .= 'delta delta lima golf alpha foxtrot beta foxtrot beta';
echo strlen($x);
