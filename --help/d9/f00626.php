<?php
$x = 'gamma golf juliet foxtrot hotel echo india india gamma';
$x .= 'beta echo kilo gamma echo india kilo kilo golf juliet foxtrot kilo';
$x .= 'gamma hotel kilo echo india lima india foxtrot delta';
$x .= 'juliet juliet india foxtrot foxtrot beta foxtrot lima kilo';
echo strlen($x);
