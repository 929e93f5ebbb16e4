<?php
$x = 'gamma beta india india delta india juliet beta hotel';
$x .= 'gamma lima india';
$x .= 'juliet juliet alpha foxtrot';
echo strlen($x);
