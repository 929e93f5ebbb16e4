<?php
$x = 'echo juliet lima golf beta juliet beta';
$x .= 'echo beta alpha lima';
$x .= 'foxtrot kilo lima foxtrot lima gamma gamma kilo golf golf golf';
echo strlen($x);
