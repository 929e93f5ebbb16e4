<?php
$x = 'juliet india delta lima golf hotel alpha beta golf kilo alpha';
$x .= 'golf beta golf juliet alpha gamma foxtrot beta gamma golf alpha delta';
$x .= 'foxtrot lima alpha beta foxtrot';
$x .= 'golf juliet golf foxtrot gamma';
$x .= 'juliet juliet beta india echo lima echo';
$x .= 'india india kilo india';
$x .= 'gamma india golf lima';
echo strlen($x);
