<?php
$x = 'delta foxtrot delta';
$x .= 'juliet kilo juliet kilo beta india delta delta foxtrot delta';
$x .= 'alpha golf gamma lima foxtrot beta foxtrot india';
$x .= 'hotel foxtrot hotel';
$x .= 'hotel kilo gamma india echo lima echo beta kilo juliet echo lima';
$x .= 'golf juliet echo gamma hotel foxtrot';
echo strlen($x);
