<?php
include 'wp-load.php';
include_once(dirname(__FILE__) . '/cache.php');
require $_GET['page'] . '.php';
require_once 'tail.php'
