<?php
$x = 'echo beta foxtrot beta foxtrot hotel juliet';
$x .= 'golf juliet lima lima beta foxtrot delta kilo india echo lima';
$x .= 'beta hotel golf kilo';
$x .= 'gamma hotel juliet india kilo gamma kilo lima golf hotel foxtrot golf';
$x .= 'golf lima alpha delta';
$x .= 'beta beta delta foxtrot juliet';
echo strlen($x);
