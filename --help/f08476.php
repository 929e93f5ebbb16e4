<?php
$x = 'beta beta beta juliet echo delta golf gamma foxtrot alpha kilo lima';
$x .= 'golf lima india lima juliet beta beta hotel kilo golf';
$x .= 'juliet foxtrot golf beta juliet hotel lima gamma';
$x .= 'alpha india echo juliet echo echo beta delta';
$x .= 'beta hotel juliet foxtrot india juliet gamma gamma lima lima foxtrot';
$x .= 'kilo kilo golf echo india foxtrot';
$x .= 'delta golf juliet hotel echo juliet kilo delta delta delta';
$x .= 'hotel echo kilo delta gamma india golf lima delta';
$x .= 'foxtrot lima alpha delta gamma foxtrot beta kilo echo';
echo strlen($x);
