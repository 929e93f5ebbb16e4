<?php
$x = 'beta hotel juliet juliet gamma india golf beta';
$x .= 'echo beta alpha lima foxtrot alpha hotel';
$x .= 'india india echo delta golf echo';
echo strlen($x);
