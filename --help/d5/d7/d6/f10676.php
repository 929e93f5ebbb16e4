<?php
$x = 'kilo juliet delta golf golf gamma kilo';
$x .= 'juliet alpha alpha echo kilo foxtrot hotel alpha beta';
echo strlen($x);
