<?php
$x = 'kilo golf golf';
$x .= 'beta india beta juliet foxtrot echo hotel delta';
$x .= 'golf juliet golf juliet india golf india lima';
$x .= 'echo hotel hotel echo golf india india juliet beta gamma';
echo strlen($x);
