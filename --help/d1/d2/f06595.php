<?php
$x = 'hotel golf kilo hotel india echo golf beta hotel lima beta';
$x .= 'juliet lima india beta golf echo foxtrot juliet golf kilo';
$x .= 'delta alpha echo india';
$x .= 'beta golf hotel golf delta juliet gamma foxtrot';
$x .= 'alpha echo alpha golf lima gamma foxtrot alpha foxtrot golf beta lima';
echo strlen($x);
