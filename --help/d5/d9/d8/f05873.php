<?php
$x = 'echo gamma beta hotel beta echo lima';
$x .= 'hotel juliet echo delta golf golf delta alpha lima beta alpha echo';
echo strlen($x);
