<?php
$x = 'kilo juliet juliet golf echo juliet golf alpha alpha';
$x .= 'foxtrot kilo hotel juliet echo india alpha india alpha hotel india beta';
$x .= 'delta alpha india india alpha echo echo india india hotel hotel';
echo strlen($x);
