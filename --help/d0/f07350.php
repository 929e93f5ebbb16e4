<?php
$x = 'lima kilo kilo alpha foxtrot golf';
$x .= 'juliet kilo golf lima india echo lima lima gamma foxtrot golf';
echo strlen($x);
