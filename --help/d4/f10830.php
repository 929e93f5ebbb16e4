<?php
$x = 'foxtrot beta golf delta alpha beta foxtrot golf foxtrot';
$x .= 'foxtrot foxtrot hotel';
$x .= 'gamma lima hotel echo lima foxtrot';
$x .= 'india foxtrot juliet juliet golf delta';
$x .= 'juliet india beta foxtrot';
$x .= 'golf kilo lima beta lima';
echo strlen($x);
