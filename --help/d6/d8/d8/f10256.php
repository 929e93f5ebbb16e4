<?php
$x = 'echo kilo hotel hotel kilo delta';
$x .= 'foxtrot golf india beta golf lima lima lima gamma lima';
$x .= 'beta hotel kilo golf beta kilo alpha gamma delta echo hotel golf';
$x .= 'kilo beta gamma foxtrot foxtrot kilo';
echo strlen($x);
