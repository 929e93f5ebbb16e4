<?php
$x = 'echo hotel kilo';
$x .= 'alpha echo delta delta beta golf';
$x .= 'delta india india echo juliet kilo';
$x .= 'foxtrot juliet foxtrot beta echo kilo juliet foxtrot golf gamma delta';
echo strlen($x);
