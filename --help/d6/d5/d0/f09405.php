<?php
$x = 'india kilo india echo';
$x .= 'alpha juliet foxtrot delta hotel india alpha foxtrot beta';
echo strlen($x);
