<?php
$x = 'alpha lima foxtrot';
$x .= 'echo juliet india lima kilo echo';
$x .= 'gamma india gamma gamma';
$x .= 'golf kilo echo kilo foxtrot beta juliet golf';
echo strlen($x);
