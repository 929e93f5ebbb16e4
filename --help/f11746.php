<?php
$x = 'alpha delta kilo hotel juliet juliet alpha gamma foxtrot hotel';
$x .= 'india golf golf delta foxtrot delta alpha kilo';
$x .= 'india echo juliet golf hotel foxtrot kilo';
echo strlen($x);
