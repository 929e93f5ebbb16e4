<?php
$x = 'foxtrot golf juliet golf beta foxtrot foxtrot beta';
$x .= 'golf foxtrot lima delta hotel gamma india echo golf';
$x .= 'hotel echo gamma golf alpha beta kilo';
$x .= 'foxtrot delta hotel kilo delta hotel alpha delta lima beta';
echo strlen($x);
