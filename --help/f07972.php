<?php
$x = 'foxtrot beta gamma golf';
$x .= 'hotel golf delta lima kilo lima beta hotel kilo kilo';
$x .= 'lima gamma juliet beta';
$x .= 'foxtrot alpha alpha beta delta gamma beta';
$x .= 'alpha golf lima india echo delta lima';
$x .= 'hotel golf foxtrot lima kilo echo beta gamma gamma kilo echo';
$x .= 'kilo echo kilo alpha juliet echo';
$x .= 'kilo india alpha';
echo strlen($x);
