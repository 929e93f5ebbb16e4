<?php
$x = 'gamma juliet hotel hotel juliet golf juliet';
$x .= 'echo kilo foxtrot delta lima alpha foxtrot lima';
$x .= 'alpha alpha delta foxtrot foxtrot beta lima india golf';
$x .= 'lima beta hotel';
echo strlen($x);
