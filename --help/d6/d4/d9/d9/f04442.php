<?php
$x = 'gamma golf delta gamma delta';
$x .= 'beta golf india gamma';
$x .= 'delta lima hotel golf lima delta juliet';
$x .= 'echo kilo echo';
$x .= 'hotel gamma gamma';
$x .= 'golf hotel golf gamma hotel';
$x .= 'lima delta kilo';
$x .= 'lima hotel juliet juliet juliet india lima kilo echo gamma hotel gamma';
$x .= 'delta golf kilo delta beta lima alpha lima';
echo strlen($x);
