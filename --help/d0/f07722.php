<?php
$x = 'foxtrot golf beta';
$x .= 'lima foxtrot alpha lima alpha echo gamma lima';
$x .= 'golf delta echo alpha foxtrot beta gamma hotel lima juliet lima lima';
$x .= 'juliet india kilo delta hotel foxtrot echo foxtrot alpha golf juliet juliet';
echo strlen($x);
