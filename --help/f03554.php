<?php
$x = 'india alpha golf echo';
$x .= 'delta foxtrot gamma echo delta alpha echo gamma juliet foxtrot';
$x .= 'echo echo juliet echo gamma lima hotel alpha juliet india beta';
$x .= 'delta india alpha juliet alpha foxtrot';
$x .= 'alpha alpha beta hotel';
$x .= 'echo lima delta foxtrot delta beta golf golf alpha gamma';
echo strlen($x);
