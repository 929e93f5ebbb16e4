<?php
$x = 'india hotel gamma beta gamma echo hotel juliet foxtrot india';
$x .= 'echo golf alpha juliet hotel alpha juliet beta echo';
echo strlen($x);
