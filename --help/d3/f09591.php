<?php
$x = 'india hotel beta hotel';
$x .= 'juliet alpha lima hotel gamma india india juliet lima juliet beta';
$x .= 'foxtrot echo juliet golf kilo lima alpha lima juliet india gamma';
$x .= 'golf hotel gamma gamma gamma gamma lima echo kilo golf lima juliet';
$x .= 'delta juliet golf india';
$x .= 'foxtrot kilo beta alpha';
$x .= 'echo echo kilo golf juliet';
echo strlen($x);
