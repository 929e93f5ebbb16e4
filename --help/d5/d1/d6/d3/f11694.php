<?php
$x = 'india alpha juliet hotel alpha alpha echo juliet juliet alpha golf kilo';
$x .= 'alpha alpha golf foxtrot delta foxtrot';
$x .= 'delta india golf';
$x .= 'golf echo india foxtrot echo lima foxtrot';
echo strlen($x);
