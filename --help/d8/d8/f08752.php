<?php
$x = 'gamma kilo delta alpha alpha beta foxtrot juliet golf hotel';
$x .= 'echo juliet beta juliet foxtrot hotel alpha beta';
$x .= 'juliet gamma delta hotel lima';
echo strlen($x);
