<?php
$x = 'golf kilo beta hotel golf delta juliet golf kilo gamma india';
$x .= 'india foxtrot hotel kilo beta delta kilo alpha delta alpha hotel';
$x .= 'alpha hotel kilo hotel gamma lima';
echo strlen($x);
