<?php
$x = 'golf golf kilo kilo juliet juliet golf juliet delta lima';
$x .= 'foxtrot hotel juliet lima delta delta golf beta foxtrot hotel beta';
$x .= 'echo alpha lima echo juliet';
$x .= 'hotel beta hotel hotel gamma echo kilo echo india';
echo strlen($x);
