<?php
$x = 'echo juliet delta echo golf lima foxtrot kilo kilo hotel golf';
$x .= 'juliet juliet juliet golf';
$x .= 'echo beta kilo juliet kilo';
$x .= 'hotel hotel alpha';
$x .= 'beta delta juliet alpha hotel foxtrot juliet';
$x .= 'alpha beta india lima hotel foxtrot gamma juliet india lima';
echo strlen($x);
