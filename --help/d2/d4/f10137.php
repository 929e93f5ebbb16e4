<?php
$x = 'hotel lima juliet';
$x .= 'beta beta hotel foxtrot echo kilo';
echo strlen($x);
