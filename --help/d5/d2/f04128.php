<?php
$x = 'echo golf juliet india hotel';
$x .= 'juliet foxtrot hotel golf foxtrot gamma india';
$x .= 'juliet lima lima foxtrot golf golf';
$x .= 'alpha gamma echo juliet hotel hotel';
$x .= 'foxtrot kilo echo india foxtrot delta';
echo strlen($x);
