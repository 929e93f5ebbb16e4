<?php
$x = 'foxtrot lima foxtrot kilo golf delta kilo';
$x .= 'kilo foxtrot gamma beta lima alpha golf foxtrot hotel echo india lima';
$x .= 'juliet india alpha echo india beta juliet foxtrot foxtrot';
$x .= 'golf foxtrot kilo lima india beta golf hotel india india hotel';
$x .= 'gamma beta foxtrot hotel';
echo strlen($x);
