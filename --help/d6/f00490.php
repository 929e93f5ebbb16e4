<?php
$x = 'juliet echo kilo kilo alpha foxtrot india echo echo kilo india kilo';
$x .= 'juliet india delta';
$x .= 'alpha juliet echo hotel alpha hotel india alpha foxtrot hotel';
$x .= 'delta lima juliet hotel golf kilo hotel gamma echo foxtrot';
$x .= 'alpha beta gamma foxtrot golf delta golf alpha';
$x .= 'juliet beta kilo echo juliet gamma gamma delta foxtrot';
$x .= 'foxtrot echo hotel india gamma alpha alpha golf';
$x .= 'kilo alpha lima echo hotel echo hotel delta foxtrot india';
$x .= 'echo echo gamma foxtrot lima india delta kilo';
$x .= 'juliet lima india';
echo strlen($x);
