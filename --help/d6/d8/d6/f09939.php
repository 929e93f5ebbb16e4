<?php
$x = 'hotel hotel foxtrot kilo beta foxtrot lima beta india hotel kilo juliet';
$x .= 'echo delta juliet kilo';
$x .= 'golf juliet foxtrot golf';
echo strlen($x);
