<?php
$x = 'juliet foxtrot echo echo hotel foxtrot hotel echo foxtrot kilo lima';
$x .= 'alpha alpha beta beta';
$x .= 'gamma kilo juliet hotel';
$x .= 'echo gamma echo';
$x .= 'india beta echo juliet india golf kilo lima lima gamma echo';
echo strlen($x);
