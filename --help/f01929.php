<?php
$x = 'hotel alpha india lima';
$x .= 'lima delta beta echo gamma india hotel india gamma delta gamma';
$x .= 'alpha golf kilo delta india juliet beta juliet lima india juliet lima';
$x .= 'lima kilo echo india foxtrot juliet india';
echo strlen($x);
