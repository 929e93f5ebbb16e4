<?php
$x = 'foxtrot hotel golf golf gamma';
$x .= 'gamma juliet foxtrot hotel hotel foxtrot alpha gamma juliet hotel india';
$x .= 'alpha india foxtrot kilo delta golf india gamma foxtrot alpha delta echo';
$x .= 'india juliet beta foxtrot beta';
$x .= 'beta delta hotel echo foxtrot golf';
echo strlen($x);
