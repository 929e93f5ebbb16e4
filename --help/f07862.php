<?php
$x = 'lima delta beta echo golf foxtrot foxtrot';
$x .= 'gamma foxtrot golf lima juliet';
echo strlen($x);
