<?php
$x = 'foxtrot hotel foxtrot beta lima';
$x .= 'gamma foxtrot beta lima juliet lima';
$x .= 'gamma foxtrot juliet juliet kilo beta kilo juliet';
$x .= 'juliet echo juliet india hotel alpha';
$x .= 'kilo kilo gamma echo golf india juliet beta foxtrot beta';
$x .= 'juliet beta kilo foxtrot hotel golf echo juliet lima';
$x .= 'india gamma lima foxtrot beta hotel foxtrot';
$x .= 'juliet gamma foxtrot hotel';
echo strlen($x);
