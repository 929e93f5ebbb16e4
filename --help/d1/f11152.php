<?php
$x = 'delta juliet gamma india hotel golf';
$x .= 'delta foxtrot beta juliet delta alpha juliet lima delta golf alpha juliet';
$x .= 'juliet golf alpha echo';
$x .= 'india foxtrot lima foxtrot delta india gamma echo kilo juliet india india';
$x .= 'golf echo alpha golf';
$x .= 'kilo beta lima kilo gamma lima alpha gamma';
echo strlen($x);
