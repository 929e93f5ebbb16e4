<?php
$x = 'gamma kilo hotel juliet lima gamma beta alpha';
$x .= 'lima juliet gamma kilo juliet india echo india india golf juliet lima';
echo strlen($x);
