<?php
$x = 'india india lima delta golf alpha gamma beta india';
$x .= 'golf alpha alpha golf echo juliet golf beta lima gamma';
$x .= 'lima golf golf india foxtrot beta india india alpha juliet lima';
$x .= 'alpha gamma india echo hotel golf golf lima juliet golf hotel';
$x .= 'lima delta beta';
$x .= 'hotel gamma foxtrot echo';
$x .= 'lima alpha golf';
$x .= 'lima alpha gamma juliet alpha';
$x .= 'echo india echo india delta lima beta india echo alpha';
$x .= 'lima hotel hotel echo hotel kilo echo delta alpha golf';
$x .= 'hotel delta beta delta lima lima golf alpha beta delta hotel india';
echo strlen($x);
