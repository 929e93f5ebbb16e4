<?php
$x = 'hotel golf golf india foxtrot juliet lima';
$x .= 'gamma echo alpha hotel hotel foxtrot india lima delta beta';
$x .= 'foxtrot delta alpha kilo golf juliet echo';
$x .= 'foxtrot golf golf';
$x .= 'hotel india golf gamma';
echo strlen($x);
