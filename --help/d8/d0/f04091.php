<?php
$x = 'hotel gamma india';
$x .= 'foxtrot gamma foxtrot';
$x .= 'gamma echo delta lima foxtrot juliet echo kilo foxtrot delta hotel';
$x .= 'alpha beta gamma echo beta foxtrot india echo';
$x .= 'beta juliet beta foxtrot gamma golf juliet kilo echo foxtrot lima';
$x .= 'foxtrot india golf kilo golf delta kilo kilo delta beta';
echo strlen($x);
