<?php
$x = 'juliet juliet hotel';
$x .= 'golf juliet foxtrot lima lima india beta';
echo strlen($x);
